#pragma once

#include <QLatin1String>

namespace KALDOR::VELT::Cs {

// A name as a QLatin1String, its length known at compile time: the element,
// attribute and value names that readers and writers share.
template <int N>
constexpr QLatin1String latin1(const char (&text)[N])
{
    return QLatin1String(text, N - 1);
}

} // namespace KALDOR::VELT::Cs
