#pragma once
#include <memory>
#include <vector>

// Every subsystem keeps its program-wide values in one record whose members start at the
// program's start values. Each record registers here, so that the whole program state can be
// set aside and brought back in one step: the tests do that around every test, so that no test
// sees what another one left behind.
class StateRecord {
 public:
  StateRecord();
  virtual ~StateRecord();
  StateRecord(const StateRecord&) = delete;
  StateRecord& operator=(const StateRecord&) = delete;

  // Keeps the record as it is and gives it its start values. Saves nest.
  virtual void save() = 0;
  // Puts the record kept last back, dropping what it held meanwhile; nothing when none is kept.
  virtual void restore() = 0;
};

template <typename Record>
class RegisteredRecord final : public StateRecord {
 public:
  explicit RegisteredRecord(Record& record) : record_(record) {}

  void save() override {
    saved_.push_back(std::make_unique<Record>(std::move(record_)));
    record_ = Record{};
  }
  void restore() override {
    if (saved_.empty()) return;
    record_ = std::move(*saved_.back());
    saved_.pop_back();
  }

 private:
  Record& record_;
  std::vector<std::unique_ptr<Record>> saved_;
};

// In the order the records registered; restoring runs the other way round.
void saveAllRecords();
void restoreAllRecords();
