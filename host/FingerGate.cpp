/*
 * Decides which finger events pass by remembering each admitted finger from its Began to its
 * Ended.
 */
#include "host/FingerGate.h"

namespace host {

bool FingerGate::admit(int finger, Phase phase, bool multiTouch) {
    switch (phase) {
        case Phase::Began:
            // The switch counts only here: fingers already admitted keep passing if it is turned
            // off while they are down.
            if (admitted_.count(finger) != 0 || (!multiTouch && !admitted_.empty())) {
                return false;
            }
            admitted_.insert(finger);
            return true;
        case Phase::Moved:
            return isDown(finger);
        case Phase::Ended:
            return admitted_.erase(finger) != 0;
    }
    return false;
}

}  // namespace host
