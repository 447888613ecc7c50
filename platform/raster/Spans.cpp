/*
 * Picks the span loop for a set of feature bits: the processor's vector loop where one exists and
 * is switched on, else the SpanBlocks instance from a table built at compile time.
 */
#include "platform/raster/Spans.h"

#include "platform/raster/SpanBlocks.h"

#include <array>
#include <utility>

namespace plat::raster {
namespace {

// Entry F is the loop built for feature bits F, so the bits themselves are the index.
template <uint32_t... F>
constexpr std::array<SpanFunction, kSpanFeatureCount> MakeScalarTable(std::integer_sequence<uint32_t, F...>)
{
    return {&SpanBlocks<F>...};
}

constexpr std::array<SpanFunction, kSpanFeatureCount> kScalarSpans =
    MakeScalarTable(std::make_integer_sequence<uint32_t, kSpanFeatureCount>());

bool& VectorOn()
{
    static bool on = ProcessorHasVectorSpans();
    return on;
}

} // namespace

SpanFunction GetSpanFunction(uint32_t features, const SpanSetup& setup)
{
    features &= kSpanFeatureCount - 1;
    if (VectorOn()) {
        if (SpanFunction f = GetVectorSpan(features, setup))
            return f;
    }
    return kScalarSpans[features];
}

bool VectorSpansAvailable() { return ProcessorHasVectorSpans(); }

// Returns the setting in force, which stays false without processor support.
bool UseVectorSpans(bool on)
{
    VectorOn() = on && ProcessorHasVectorSpans();
    return VectorOn();
}

} // namespace plat::raster
