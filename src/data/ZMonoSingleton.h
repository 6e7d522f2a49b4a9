#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "text/Format.h"

namespace ovlet {

/// Base of a component of which the process needs one, wherever it comes from: the first access adopts
/// one that a screen holds, or makes one. `T` derives from this and names itself in `TYPE_NAME`.
template <class T>
class ZMonoSingleton : public Component {
 public:
  static T& instance() {
    if (T* adopted = m_Instance.Get()) return *adopted;
    m_Instance = FindShownComponent<T>();
    if (!m_Instance) {
      const Object& holder =
          NewObject(std::string(STR_TempInstanceOf).append(T::TYPE_NAME), [](Object& object) { object.Add<T>(); });
      m_Instance = holder.Find<T>();
    }
    if (!m_Instance) Log::Error(Format(STR_ProblemDuringTheCreationOf, T::TYPE_NAME));
    m_Instance->Init();
    return *m_Instance;
  }

  /// Runs each time this component is taken as the instance.
  virtual void Init() {}

 protected:
  void OnCreate() override {
    if (!m_Instance) {
      m_Instance = static_cast<T*>(this);
      Init();
    }
    Log::Info(Format("Awaking: {0}", Owner().name));
  }

  void OnQuit() override { m_Instance = nullptr; }

 private:
  static constexpr const char* STR_TempInstanceOf = "Temp Instance of ";
  static constexpr const char* STR_ProblemDuringTheCreationOf = "Problem during the creation of {0}";

  static inline Ref<T> m_Instance;
};

}  // namespace ovlet
