#include "core/state_records.h"

#include <algorithm>
#include <vector>

namespace {

// Records register while the program's static values are built, so the list must exist before
// the first of them: it is made on first use.
std::vector<StateRecord*>& records() {
  static std::vector<StateRecord*> list;
  return list;
}

}  // namespace

StateRecord::StateRecord() {
  records().push_back(this);
}

StateRecord::~StateRecord() {
  auto& list = records();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void saveAllRecords() {
  for (StateRecord* record : records()) record->save();
}

void restoreAllRecords() {
  auto& list = records();
  for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->restore();
}
