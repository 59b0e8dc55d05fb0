#pragma once
// Easing curves: a fraction of a tween's time in, a fraction of the way from start to end out.
namespace ov {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};

// t is clamped to [0, 1]; every ease gives exactly 0 at 0 and 1 at 1 (back and elastic
// eases overshoot in between).
float applyEase(Ease e, float t);

}  // namespace ov
