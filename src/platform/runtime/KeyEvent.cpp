/*
 * Maps SDL's keys to the game's key codes, with names resolved to scancodes first so that both
 * ways in share one mapping.
 */
#include "platform/runtime/KeyEvent.h"

#include <SDL.h>

namespace platform {
namespace {

// 0 is listed here because SDL places it after 9, while ASCII has it before 1, so it falls outside
// the digit range below.
constexpr std::pair<SDL_Scancode, int> NAMED_KEYS[] = {
    {SDL_SCANCODE_ESCAPE, KeyCode::BACK},
    {SDL_SCANCODE_AC_BACK, KeyCode::BACK},
    {SDL_SCANCODE_F10, KeyCode::MENU},
    {SDL_SCANCODE_AC_SEARCH, KeyCode::SEARCH},
    {SDL_SCANCODE_BACKSPACE, KeyCode::BACKSPACE},
    {SDL_SCANCODE_TAB, KeyCode::TAB},
    {SDL_SCANCODE_RETURN, KeyCode::ENTER},
    {SDL_SCANCODE_KP_ENTER, KeyCode::ENTER},
    {SDL_SCANCODE_SPACE, KeyCode::SPACE},
    {SDL_SCANCODE_END, KeyCode::END},
    {SDL_SCANCODE_HOME, KeyCode::HOME},
    {SDL_SCANCODE_LEFT, KeyCode::LEFT},
    {SDL_SCANCODE_UP, KeyCode::UP},
    {SDL_SCANCODE_RIGHT, KeyCode::RIGHT},
    {SDL_SCANCODE_DOWN, KeyCode::DOWN},
    {SDL_SCANCODE_DELETE, KeyCode::DELETE},
    {SDL_SCANCODE_GRAVE, KeyCode::BACKQUOTE},
    {SDL_SCANCODE_0, '0'},
};

} // namespace

std::optional<int> KeyCode::fromName(const std::string& name) {
    // SDL gives the unknown scancode for a name it lacks, and that matches nothing, so the answer
    // is none.
    return fromScancode(SDL_GetScancodeFromName(name.c_str()));
}

std::optional<int> KeyCode::fromScancode(int scancode) {
    // Both sets of letters run without gaps: C is two past A in each, giving 'A' + 2.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + scancode - SDL_SCANCODE_A;
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + scancode - SDL_SCANCODE_1;
    for (const auto& [key, code] : NAMED_KEYS)
        if (key == scancode) return code;
    return std::nullopt;
}

} // namespace platform
