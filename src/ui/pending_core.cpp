#include "ui/pending_core.h"
