// The star views' thread count follows the processors the process may run on, not the machine's.
#include "stars/Fils.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace {

// Under a mask of one processor, as `taskset -c 0` leaves the program, one thread; under the whole mask, as many
// as it holds, within the cap.
TEST(Fils, LeMasqueDAffiniteDecide)
{
    cpu_set_t tous;
    CPU_ZERO(&tous);
    ASSERT_EQ(sched_getaffinity(0, sizeof tous, &tous), 0);
    const int permis = CPU_COUNT(&tous);
    EXPECT_EQ(ProcesseursPermis(1024), permis);
    EXPECT_EQ(ProcesseursPermis(1), 1);
    EXPECT_EQ(ProcesseursPermis(0), 1);

    int premier = 0;
    while (!CPU_ISSET(premier, &tous))
        ++premier;
    cpu_set_t un;
    CPU_ZERO(&un);
    CPU_SET(premier, &un);
    ASSERT_EQ(sched_setaffinity(0, sizeof un, &un), 0);
    const int seul = ProcesseursPermis(8);
    ASSERT_EQ(sched_setaffinity(0, sizeof tous, &tous), 0);
    EXPECT_EQ(seul, 1);
}

} // namespace
