#pragma once

namespace ovlet {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutQuint, OutExpo, OutBack, OutBounce };

/// How far along a motion is at the share `t` of its time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace ovlet
