// A national-annex store on the installation's data files (data/NAD), with
// an empty user directory, for the wind tests that read the shipped tables.
#pragma once
#include <gtest/gtest.h>

#include "host/headless_host.h"
#include "loads/wind_table_set.h"
#include "model/roof_system.h"
#include "../test_support.h"

namespace kv_test {

struct ShippedStore {
  TempDir dram;
  kv::NadStore store;
  kv::HeadlessHost host;
  kv::WindTableChoice choice;  // the tables handed out by Tables() point into this
  explicit ShippedStore(const std::filesystem::path& data = std::string(KV_SOURCE_DIR) + "/data") {
    host.use_process_env = false;
    kv::Nad_Configure(store, data, dram.path, dram.path, kv::Logger{});
  }
  kv::WindTables Tables(int standard = kv::STANDARD_EUROCODE) {
    kv::Nad_Make_Ready(store);
    static_cast<void>(kv::Wind_Table_Block(store, standard, choice));  // a missing file shows as missing tables
    return kv::Get_Wind_Tables(choice.block);
  }
};

}  // namespace kv_test
