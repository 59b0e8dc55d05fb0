#pragma once
// Everything of the user-interface layer in one include.
#include "engine/input/Events.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
