#pragma once
#include "conditions/ball1/BallSiftApp.h"

// BallSift2's application object is the ball modules' own one (each module linking BallCore keeps
// its copy).
inline CBallSiftApp& BallSift2App() {
    return BallApp();
}
inline const char* const& kBall2NoParserMessage = kBallNoParserMessage;
