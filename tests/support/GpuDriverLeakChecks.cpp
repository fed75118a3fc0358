// Linked into the test binaries that open an OpenGL ES context. The driver (Mesa's llvmpipe)
// keeps allocations it never frees and is unloaded before the leak check runs, so its leaks
// cannot even be told apart by library. Under the sanitizers such a binary keeps the address and
// undefined-behaviour checks and leaves leak checks to the binaries that draw nothing. Without
// the sanitizers nothing reads this.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
