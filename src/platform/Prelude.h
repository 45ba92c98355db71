#pragma once

// The everyday names of the platform. Each layer above brings them into its own namespace with
// `using namespace platform::prelude;`, to use them unqualified.

#include "platform/core/Callback.h"
#include "platform/core/ClassState.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numbers.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/core/Timer.h"
#include "platform/core/Tween.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace platform::prelude {

using platform::ArgumentError;
using platform::Callback;
using platform::classState;
using platform::degToRad;
using platform::displayClock;
using platform::disposeAndReset;
using platform::engineClock;
using platform::Error;
using platform::half;
using platform::make;
using platform::Matrix;
using platform::Object;
using platform::PI;
using platform::Point;
using platform::Rect;
using platform::Ref;
using platform::Signal;
using platform::Timer;
using platform::toInt;
using platform::Tween;
using platform::Value;
using platform::Weak;

using platform::BlendMode;
using platform::Color;
using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::EnterFrameEvent;
using platform::Event;
using platform::HAlign;
using platform::Image;
using platform::Quad;
using platform::Scale9Image;
using platform::Sprite;
using platform::Stage;
using platform::TextField;
using platform::TextFieldAutoSize;
using platform::Texture;
using platform::Touch;
using platform::TouchEvent;
using platform::TouchPhase;
using platform::VAlign;

} // namespace platform::prelude
