/*
 * Defines the one shared SkinFiles and registers it through RegisteredRecord.
 */
#include "skin/skin_files.h"

#include "core/state_records.h"

SkinFiles skinFiles;

namespace {
RegisteredRecord<SkinFiles> registration{skinFiles};
}  // namespace
