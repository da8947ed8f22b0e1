// The processors the process may run on.
#include "stars/Fils.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

int ProcesseursPermis(int plafond)
{
    int nombre = static_cast<int>(std::thread::hardware_concurrency());
#if defined(__linux__)
    // A mask wider than cpu_set_t (over 1024 processors) fails the call: the machine's count is then close enough.
    cpu_set_t masque;
    CPU_ZERO(&masque);
    if (sched_getaffinity(0, sizeof masque, &masque) == 0)
        nombre = CPU_COUNT(&masque);
#endif
    return std::clamp(nombre, 1, std::max(plafond, 1));
}
