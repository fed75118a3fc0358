// Linked into the desktop program in the sanitizer build only. SDL loads system libraries at run
// time (the display, sound and desktop-bus clients) and unloads them before the program exits;
// what those libraries allocated for their lifetime is then found unreachable and reported as
// leaked, from frames that can no longer be named. With unloading turned into a no-op for SDL's
// calls (the program's own dlclose takes precedence), those allocations stay reachable from the
// loaded libraries, and the leak check sees only our own code. Nothing is suppressed: a leak of
// ours, even one made through those libraries, is still reported.
extern "C" int dlclose(void*) {
    return 0;
}
