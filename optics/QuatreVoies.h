// Four doubles side by side in one register, as DeuxVoies.h has two, on the processors that have the instructions
// for them, which the program asks for only in the functions marked QUATRE_VOIES and runs only when
// QuatreVoiesDisponibles(). Each lane gets exactly the operations a lone ray gets, in the same order and without
// fused multiply-adds, so that a ray traced in a lane ends bit for bit where it ends traced alone. The casts are the
// compiler's own: std::bit_cast, a function without those instructions, may not hand such a register back.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUIVANE_QUATRE_VOIES 1
#include <immintrin.h>

#define QUATRE_VOIES __attribute__((target("avx2")))

typedef double TQuatre __attribute__((vector_size(32)));
typedef std::int64_t TQuatreMasque __attribute__((vector_size(32))); // a comparison: all ones where true

// Asked once: the answer does not change while the program runs.
inline bool QuatreVoiesDisponibles()
{
    static const bool disponibles = __builtin_cpu_supports("avx2");
    return disponibles;
}

[[gnu::always_inline]] QUATRE_VOIES inline TQuatre RacineQuatre(TQuatre v)
{
    return _mm256_sqrt_pd(v);
}

[[gnu::always_inline]] QUATRE_VOIES inline bool UneVoieQuatre(TQuatreMasque m)
{
    return _mm256_movemask_pd(__builtin_bit_cast(__m256d, m)) != 0;
}

// std::copysign(v, s) in each lane, `signe` holding the sign bit of s.
[[gnu::always_inline]] QUATRE_VOIES inline TQuatre AvecSigneQuatre(TQuatre v, std::int64_t signe)
{
    return __builtin_bit_cast(TQuatre, (__builtin_bit_cast(TQuatreMasque, v) & ~INT64_MIN) | signe);
}

// std::abs in each lane.
[[gnu::always_inline]] QUATRE_VOIES inline TQuatre AbsQuatre(TQuatre v)
{
    return __builtin_bit_cast(TQuatre, __builtin_bit_cast(TQuatreMasque, v) & ~INT64_MIN);
}

#else
#define QUIVANE_QUATRE_VOIES 0
#endif
