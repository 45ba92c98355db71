/*
 * Lists the pictures and texts on screen by walking two display trees, the game's stage first and
 * the native stage after it, so that what the native stage holds comes later in both lists. Both
 * walks append to one Sight, with all bounds converted to the game stage's points.
 */
#include "drive/Sight.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace drive {
namespace {

using namespace platform;

class Looker {
public:
    Looker(const Stage& gameStage, Sight& sight)
        : stageArea_{0, 0, static_cast<double>(gameStage.stageWidth()), static_cast<double>(gameStage.stageHeight())},
          sight_(sight) {}

    void lookAt(Stage& stage) {
        // Brings both stages to one scale: if the game stage is 800 wide and this one 1600, x is
        // multiplied by 0.5. For the game stage itself the factors are 1.
        toPoints_ = Matrix::scaling(stageArea_.width / stage.stageWidth(), stageArea_.height / stage.stageHeight());
        visit(stage);
    }

private:
    void visit(DisplayObject& object) {
        // Returning here also skips the children, so a hidden container hides its whole subtree.
        if (!object.visible() || object.alpha() == 0) return;
        if (const auto* image = dynamic_cast<const Image*>(&object))
            note(sight_.images, image->texture()->name(), object);
        else if (const auto* field = dynamic_cast<const TextField*>(&object))
            note(sight_.texts, field->text(), object);
        else if (const DisplayObjectContainer* container = object.asContainer())
            for (const Ref<DisplayObject>& child : container->children()) visit(*child);
    }
    void note(std::vector<Sighting>& sightings, const std::string& name, const DisplayObject& object) const {
        const Rect bounds = toPoints_.transformBounds(object.getBounds(object.stage())).intersected(stageArea_);
        if (!name.empty() && !bounds.isEmpty()) sightings.push_back({name, bounds});
    }

    Rect stageArea_;
    Matrix toPoints_;
    Sight& sight_;
};

} // namespace

Sight Sight::of(const Display& display) {
    Sight sight;
    Looker looker(display.stage(), sight);
    looker.lookAt(display.stage());
    looker.lookAt(display.nativeStage());
    return sight;
}

} // namespace drive
