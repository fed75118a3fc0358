/*
 * Asks the system for its list of network interfaces and looks for one that could carry traffic
 * off this machine.
 */
#include "platform/sdl/NetworkCheck.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

bool networkInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    // A list that cannot be read counts as offline.
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool up = false;
    for (const ifaddrs* i = interfaces; i && !up; i = i->ifa_next) {
        // An entry may have no address at all, so the pointer is tested before its family.
        const bool hasAddress = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET ||
                                                i->ifa_addr->sa_family == AF_INET6);
        up = hasAddress && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return up;
}

}  // namespace platform
