/*
 * Builds the list control shared by the set-up lists, with rows 25 + 3 = 28 apart, and wraps the
 * row factory of the derived class.
 */
#include "network/managed/setup/graphic/NetworkList.h"

#include "network/managed/setup/graphic/ListItemRenderers.h"
#include "ruze/utils/RenderUtils.h"

namespace network {
namespace {

constexpr Color LIST_BACKGROUND = 0x2B2140;

} // namespace

NetworkList::NetworkList(const RowRendererFactory& makeRenderer)
    : ListControl(Params{
          .width = WIDTH,
          .height = HEIGHT,
          .rowHeight = ROW_STEP,
          .background = LIST_BACKGROUND,
          .itemRenderer =
              [makeRenderer] {
                  // The factory is captured by value, since it is called after the constructor's
                  // argument is gone. Each renderer gets its inset before the list receives it.
                  const Ref<NetworkListItemRenderer> renderer = makeRenderer();
                  renderer->setInset(INSET);
                  return Ref<platform::ListItemRenderer>(renderer);
              },
      }) {}

Ref<Texture> NetworkList::rowTexture(Color color) {
    return ruze::RenderUtils::getTexture(ROW_WIDTH, ROW_HEIGHT, color);
}

} // namespace network
