#pragma once
// What a bank writer's source file includes: the context, the record
// primitives, record layouts, the writer frame and the text helpers the
// layouts use. See docs/writers.md.

#include "foundation/textfilters.h"
#include "intake/formatdescription.h"
#include "intake/writerfields.h"
#include "platform/cents.h"
#include "writers/bankwriters.h"
#include "writers/recordfields.h"
#include "writers/recordlayout.h"
#include "writers/writercontext.h"
#include "writers/writerframe.h"
