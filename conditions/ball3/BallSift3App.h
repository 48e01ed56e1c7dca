#pragma once
#include "conditions/ball1/BallSiftApp.h"

// The module's application object is BallCore's, one instance per loaded module.
using CBallSift3App = CBallSiftApp;
