#pragma once

namespace KALDOR {
namespace VELT {
namespace Cs {

// Base of every private implementation. A public class X makes its XImpl
// (derived from Impl<X>, holding the back pointer q) in its constructor and
// deletes it in its out-of-line destructor.
template <typename T>
class Impl
{
public:
    virtual ~Impl() = default;
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
