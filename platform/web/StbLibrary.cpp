// The desktop links Debian's stb library; the browser build compiles the parts the renderer uses
// (font rasterising and atlas packing) from the same headers.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
