#pragma once
// The UI toolkit in one include.
#include "engine/tween/Ease.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Events.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GObject.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIPackage.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widgets.h"
