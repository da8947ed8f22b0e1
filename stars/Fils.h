// The threads the star views may trace a dense walk of the pupil on.
#pragma once

// The processors this process may run on, as its affinity mask allows, at least 1 and at most `plafond`: a
// program started under `taskset -c 0` gets one thread, where the machine's count would have given it every core
// to share.
int ProcesseursPermis(int plafond);
