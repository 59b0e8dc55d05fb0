#pragma once
// A scene singleton's static `instance`: set when its object is created (awake) and cleared
// when it goes (onDestroy, and at destruction for an engine torn down without destroy calls).
//
//   class CakeOven : public ov::Component, public SceneInstance<CakeOven> {
//     void awake() override { claimInstance(this); }
//     void onDestroy() override { releaseInstance(); }
//   };
namespace orchava {

template <class T>
class SceneInstance {
 public:
  static inline T* instance = nullptr;

 protected:
  ~SceneInstance() { releaseInstance(); }
  void claimInstance(T* self) {
    self_ = self;
    instance = self;
  }
  void releaseInstance() {
    if (self_ && instance == self_) instance = nullptr;
  }

 private:
  T* self_ = nullptr;
};

}  // namespace orchava
