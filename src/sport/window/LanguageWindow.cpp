/*
 * Offers the packaged locales as flags with their names below and switches the engine's language
 * on a press. Flags and names are laid out as two separate grids that must keep the same step, and
 * the title and panel are then sized from them. The locale list read at the start also decides
 * which actions count as a choice.
 */
#include "sport/window/LanguageWindow.h"

#include "ruze/Game.h"
#include "ruze/QelEngine.h"
#include "ruze/utils/GridAlign.h"
#include "ruze/utils/locale/LocaleManagerForMobile.h"
#include "ruze/utils/locale/Translate.h"
#include "sport/display/Skin.h"

#include <algorithm>

namespace sport {
namespace {

using ruze::GridAlign;

constexpr const char* TITLE_KEY = "CHOOSE_LANGUAGE";
constexpr int FLAGS_PER_ROW = 5;
constexpr double FLAG_SCALE = 0.8;
constexpr int MARGIN = 40;
constexpr int FLAG_SPACING_X = 25;
constexpr int FLAG_SPACING_Y = 40;
/// How far a name's box reaches beyond its flag on either side, and how far below the flag it lies.
constexpr int NAME_OVERHANG = 10;
constexpr int NAME_GAP = 5;
constexpr int NAME_HEIGHT = 30;
constexpr int TITLE_GAP = 15;

// Reads from the given locale and not from the current one, so a flag or name does not depend on
// the language in use.
std::string ownText(const std::string& locale, std::string_view key) {
    return ruze::Game::localeManager()->getLocaleString(locale, ruze::LocaleManager::DEFAULT_BUNDLE, key);
}

} // namespace

Ref<Texture> LanguageWindow::flagOf(const std::string& locale) {
    const ruze::TextureArg flag(ownText(locale, "__LANG_TEXTURE"));
    return flag ? flag : ruze::TextureArg("flag_default");
}

LanguageWindow::LanguageWindow(double barrierAlpha, Value params) : ChooserWindow(barrierAlpha, std::move(params)) {}

void LanguageWindow::initialize() {
    availableLanguages_ = ruze::LocaleManagerForMobile::getLocalesAvailableInPackage();
    std::vector<Ref<TextField>> names;
    int flagHeight = 0;
    for (const std::string& locale : availableLanguages_) {
        const auto flag =
            makeButton<ruze::Button2State>({.texture = flagOf(locale), .icon = "btn_ico_okay", .buttonID = locale});
        flag->setScale(FLAG_SCALE);
        // The last flag's height stands for all, so the rows line up only if the flags are equally
        // high.
        flagHeight = toInt(flag->height());
        addChoice(flag);
        names.push_back(graphics()->addChild(makeText({.width = flag->width() + 2 * NAME_OVERHANG,
                                                       .height = NAME_HEIGHT,
                                                       .text = ownText(locale, "__LANG_NAME"),
                                                       .fontSize = 15})));
    }
    markChoice(engine().getLocale());

    const Point flags = GridAlign::left2Right(choices(), FLAGS_PER_ROW, MARGIN, MARGIN, FLAG_SPACING_X, FLAG_SPACING_Y);
    // With flags 60 high, the first names start at 40 + 60 + 5 = 105.
    const int namesY = MARGIN + flagHeight + NAME_GAP;
    // Both grids advance alike. A name is 20 wider than its flag, but its gap is 20 smaller and it
    // starts 10 further left. Downwards, flags 60 high step by 60 + 40, and names by 30 + 70.
    const Point namesSize =
        GridAlign::left2Right(names, FLAGS_PER_ROW, MARGIN - NAME_OVERHANG, namesY, FLAG_SPACING_X - 2 * NAME_OVERHANG,
                              flagHeight + FLAG_SPACING_Y - NAME_HEIGHT);

    const double width = flags.x + 2 * MARGIN;
    title_ = &addTitle(ruze::translate(TITLE_KEY), width, namesY + namesSize.y + TITLE_GAP);
    // The title's lower edge sets the panel's height, so the title has to be placed first.
    addPanel(width, title_->bounds().bottom() + MARGIN);
    ChooserWindow::initialize();
}

bool LanguageWindow::doGameAction(const std::string& action, const Value& /*params*/) {
    if (std::ranges::find(availableLanguages_, action) == availableLanguages_.end()) return false;
    engine().setLocale(action);
    // A language whose file did not load is not taken.
    markChoice(engine().getLocale());
    // The names come from their own locales and stay as they are; the title alone has to be
    // translated again.
    title_->setText(ruze::translate(TITLE_KEY));
    return true;
}

} // namespace sport
