#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry3D.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class FragmentFilter;
class Renderer;
class Texture;
class TexturePage;

/// Top left, top right, bottom left, bottom right.
using QuadCorners = std::array<Point, 4>;

/// A quad that was drawn earlier and can be drawn again.
struct RecordedQuad {
    std::shared_ptr<TexturePage> page; ///< Null for a solid colour.
    Rect frame;
    QuadCorners corners;
    Color color = COLOR_WHITE;
    double alpha = 1;
    BlendMode blendMode = BlendMode::AUTO;
    bool opaque = false;
};

/// What a display object draws with: the stacks of transforms and clips of one pass, and the drawing operations.
/// Only the renderer makes one. Every push must be matched by its pop.
class RenderSupport {
public:
    explicit RenderSupport(Renderer& renderer);

    /// Saves the model-view matrix, and with it the blend mode, the culling and the place in 3D space.
    void pushMatrix();
    void popMatrix();
    /// What is drawn from now on goes through `matrix` first, then through the transform already in force.
    void prependMatrix(const Matrix& matrix);
    /// The same for a transform in space; what follows is drawn in perspective.
    void prependMatrix3D(const Matrix3D& matrix);
    /// AUTO keeps the mode in force.
    void setBlendMode(BlendMode mode);
    /// While on, quads that are turned away from the viewer (or mirrored) are not drawn.
    void setBackFaceCulling(bool on);

    /// Limits drawing to a rectangle in stage coordinates, within any clip already in force.
    void pushClipRect(const Rect& stageRect);
    void popClipRect();
    /// The box on the stage around a rectangle of the present coordinate space.
    [[nodiscard]] Rect toStage(const Rect& rect) const;

    /// Stretches the whole picture, trimmed margin included, over `area`.
    void drawTexture(const Texture& texture, const Rect& area, Color tint, double alpha);
    void drawRect(const Rect& area, Color color, double alpha);
    void drawLine(Point from, Point to, double thickness, Color color, double alpha);

    /// What is drawn between the two goes through the filter as one picture.
    void beginFilter();
    void endFilter(const FragmentFilter& filter);

    /// Between the two, quads are appended to `quads`, in the present coordinate space, instead of being drawn.
    /// endRecording answers false when they do not tell the whole story, because of a clip, a filter or a 3D transform.
    void beginRecording(std::vector<RecordedQuad>& quads);
    [[nodiscard]] bool endRecording();
    [[nodiscard]] bool recording() const { return recording_ != nullptr; }
    void drawRecorded(const std::vector<RecordedQuad>& quads, double alpha);

private:
    friend class Renderer;

    struct State {
        Matrix matrix;  ///< To the stage, or to the innermost 3D space.
        int space = -1; ///< Index of that space's transform to the stage; -1 while there is none.
        BlendMode blendMode = BlendMode::NORMAL;
        bool culling = false;
    };

    void reset(Point3D camera);
    [[nodiscard]] Point3D project(Point local) const;
    void draw(const std::shared_ptr<TexturePage>& page, const Rect& frame, const QuadCorners& corners, Color color,
              double alpha, bool opaque);

    Renderer& renderer_;
    Point3D camera_;
    State state_;
    std::vector<State> savedStates_;
    std::vector<Matrix3D> spaces_;
    std::vector<Rect> clips_;
    std::vector<RecordedQuad>* recording_ = nullptr;
    bool recordingComplete_ = true;
};

} // namespace platform
