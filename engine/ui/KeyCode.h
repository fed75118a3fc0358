#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Every key the game can read, with the name key bindings use for it in data files.
// clang-format off
#define TIDEWILD_KEY_CODES(KEY)                                                                \
    KEY(None)                                                                                  \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) \
    KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) \
    KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4)                                \
    KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9)                                \
    KEY(Escape) KEY(Tab) KEY(Space) KEY(Return) KEY(Backspace) KEY(Delete) KEY(Insert)         \
    KEY(Home) KEY(End) KEY(PageUp) KEY(PageDown)                                               \
    KEY(UpArrow) KEY(DownArrow) KEY(LeftArrow) KEY(RightArrow)                                 \
    KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl)                          \
    KEY(LeftAlt) KEY(RightAlt) KEY(CapsLock)                                                   \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11)  \
    KEY(F12)                                                                                   \
    KEY(Minus) KEY(Equals) KEY(Comma) KEY(Period) KEY(Slash) KEY(Semicolon) KEY(Quote)         \
    KEY(LeftBracket) KEY(RightBracket) KEY(Backslash) KEY(BackQuote)                           \
    KEY(Mouse0) KEY(Mouse1) KEY(Mouse2)
// clang-format on

// Keys by code. Return is the Enter key; Mouse0/1/2 are the left, right and middle buttons,
// held and released like keys. None is "no key bound" and is never held.
enum class KeyCode {
#define TIDEWILD_KEY_ENUM(name) name,
    TIDEWILD_KEY_CODES(TIDEWILD_KEY_ENUM)
#undef TIDEWILD_KEY_ENUM
};

#define TIDEWILD_KEY_ONE(name) +1
inline constexpr std::size_t kKeyCodeCount = 0 TIDEWILD_KEY_CODES(TIDEWILD_KEY_ONE);
#undef TIDEWILD_KEY_ONE

std::string_view keyCodeName(KeyCode code);
// The code for a name as keyCodeName writes it; None for an unknown name.
KeyCode keyCodeFromName(std::string_view name);

}  // namespace engine
