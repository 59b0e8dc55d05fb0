/*
 * Maps each Ease to a tweeny curve run from 0 to 1, so the result is a fraction of the way.
 * applyEase settles both ends itself, and the library is asked only about times strictly between
 * them. No state is kept, so equal inputs give equal results.
 */
#include "engine/motion/Ease.h"

#include <tweeny/easing.h>

namespace ov {

namespace {
// A template because each tweeny easing has its own type. The float bounds also set the result
// type; int bounds would give whole numbers.
template <class E>
float run(const E& e, float t) {
  return e.run(t, 0.f, 1.f);
}
}  // namespace

float applyEase(Ease e, float t) {
  // The library's exponential curves miss the ends by 2^-10; a tween must land exactly.
  if (!(t > 0)) return 0;
  // The negated test above also sends NaN to 0, so below this line t is a number inside (0, 1).
  if (t >= 1) return 1;
  using E = tweeny::easing;
  // At t = 0.5, InQuad gives 0.25, OutQuad 0.75 and InOutQuad 0.5.
  switch (e) {
    case Ease::Linear: return run(E::linear, t);
    case Ease::InQuad: return run(E::quadraticIn, t);
    case Ease::OutQuad: return run(E::quadraticOut, t);
    case Ease::InOutQuad: return run(E::quadraticInOut, t);
    case Ease::InCubic: return run(E::cubicIn, t);
    case Ease::OutCubic: return run(E::cubicOut, t);
    case Ease::InOutCubic: return run(E::cubicInOut, t);
    case Ease::InQuart: return run(E::quarticIn, t);
    case Ease::OutQuart: return run(E::quarticOut, t);
    case Ease::InOutQuart: return run(E::quarticInOut, t);
    case Ease::InQuint: return run(E::quinticIn, t);
    case Ease::OutQuint: return run(E::quinticOut, t);
    case Ease::InOutQuint: return run(E::quinticInOut, t);
    case Ease::InSine: return run(E::sinusoidalIn, t);
    case Ease::OutSine: return run(E::sinusoidalOut, t);
    case Ease::InOutSine: return run(E::sinusoidalInOut, t);
    case Ease::InExpo: return run(E::exponentialIn, t);
    case Ease::OutExpo: return run(E::exponentialOut, t);
    case Ease::InOutExpo: return run(E::exponentialInOut, t);
    case Ease::InCirc: return run(E::circularIn, t);
    case Ease::OutCirc: return run(E::circularOut, t);
    case Ease::InOutCirc: return run(E::circularInOut, t);
    case Ease::InBack: return run(E::backIn, t);
    case Ease::OutBack: return run(E::backOut, t);
    case Ease::InOutBack: return run(E::backInOut, t);
    case Ease::InBounce: return run(E::bounceIn, t);
    case Ease::OutBounce: return run(E::bounceOut, t);
    case Ease::InOutBounce: return run(E::bounceInOut, t);
    case Ease::InElastic: return run(E::elasticIn, t);
    case Ease::OutElastic: return run(E::elasticOut, t);
    case Ease::InOutElastic: return run(E::elasticInOut, t);
  }
  // Reached only by a value outside the enum, which then moves linearly.
  return t;
}

}  // namespace ov
