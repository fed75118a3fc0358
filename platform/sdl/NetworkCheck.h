#pragma once

namespace platform {

// Whether the machine has a network to reach: an interface other than loopback that is up and
// has an address. The game only asks "online or not" (for its ads and links), as a phone would.
bool networkInterfaceUp();

}  // namespace platform
