// Scalar typedefs used in every signature of the system.
#pragma once
#include <cstdint>

typedef std::uint8_t q_ui8;
typedef std::uint16_t q_ui16;
typedef std::uint32_t q_ui32;
typedef std::int16_t q_si16;
typedef std::int32_t q_si32;
typedef double q_fl64;
typedef q_ui8 *q_pchr;
typedef q_ui8 *q_pui8;
typedef q_ui16 *q_pui16;
typedef q_si16 *q_psi16;

// Far/huge pointer qualifier of old targets; adds nothing here.
#define q_huge
