#pragma once

namespace KALDOR::VELT::Cs {

// Base of every private implementation. A public class X makes its XImpl
// (derived from Impl<X>, holding the back pointer q) in its constructor and
// deletes it in its out-of-line destructor.
template <typename T>
class Impl
{
public:
    virtual ~Impl() = default;
};

} // namespace KALDOR::VELT::Cs
