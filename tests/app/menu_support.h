// Test helpers for runs of the main menu on the headless host.
#pragma once
#include "host/headless_host.h"

namespace kv_test {

// A resize ends the headless menu without saving (the menu is rebuilt).
inline kv::SheetEvent Resize() {
  kv::SheetEvent e;
  e.kind = kv::SheetEvent::Kind::Resize;
  e.width = 922;
  e.height = 700;
  return e;
}

}  // namespace kv_test
