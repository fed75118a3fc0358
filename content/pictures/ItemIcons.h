#pragma once

namespace engine {
class Resources;
}

// The icon of every item the item database holds, at "Icons/" + the item's name, in a colour
// close to the thing it shows. Registered before the database is first read, which is when the
// items take their icons.
void registerItemIconPictures(engine::Resources& resources);
