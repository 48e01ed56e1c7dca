#pragma once
#include "testing/Doubles/InputDouble.h"
#include "testing/Doubles/PubFuncDouble.h"

// The number pad and the tolerance parser, for dialog tests.
namespace condfake {

using FakeInput = doubles::InputDouble;
using FakePubFunc = doubles::PubFuncDouble;

} // namespace condfake
