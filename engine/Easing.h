#pragma once

namespace engine {

/// Bends time: maps 0 to 0 and 1 to 1, and may run backwards or leave that range in between.
using Curve = double (*)(double);

double sineIn(double t);
double exponentialOut(double t);
double backOut(double t);
double backInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
/// Winds up in three ever wider swings.
double elasticIn(double t);
/// Winds up in one long swing: a period of 1.
double slowElasticIn(double t);

} // namespace engine
