/*
 * Hands out one shared clock, built on the first call.
 */
#include "engine/core/Time.h"

namespace engine {

Time& GetTime() {
    static Time time;
    return time;
}

}  // namespace engine
