#pragma once

#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// One registered class-level value, put back to its start value by resetClassValues.
class ClassValueEntry {
public:
    ClassValueEntry(const ClassValueEntry&) = delete;
    ClassValueEntry& operator=(const ClassValueEntry&) = delete;
    virtual void restoreStart() = 0;

protected:
    ClassValueEntry();
    ~ClassValueEntry() = default;
};

// Every class value of the program, in the order their definitions ran.
const std::vector<ClassValueEntry*>& registeredClassValues();

// Puts every class value back to its start value: a new scene run or test starts fresh.
void resetClassValues();

// A class-level (static) value that holds its start value, written once where it is declared,
// and registers itself for resetClassValues. A class-type value is the value itself, so its
// members read as before (`ItemEquip.raise(item)`, `Instance->ButtonSound()`).
template <class T, bool = std::is_class_v<T>>
class ClassValue;

template <class T>
class ClassValue<T, true> : public T, public ClassValueEntry {
public:
    ClassValue() = default;
    ClassValue(T start) : T(start), start_(std::move(start)) {}
    using T::operator=;

private:
    void restoreStart() override { static_cast<T&>(*this) = start_; }

    T start_;
};

template <class T>
class ClassValue<T, false> : public ClassValueEntry {
public:
    ClassValue(T start = T{}) : start_(start), value_(start) {}
    ClassValue& operator=(T value) {
        value_ = value;
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }

private:
    void restoreStart() override { value_ = start_; }

    T start_;
    T value_;
};

}  // namespace engine
