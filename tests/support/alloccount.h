#pragma once

namespace zolvar::test {

// The number of operator new calls so far in this test program; linking
// alloccount.cpp replaces the global operator new to count them.
long AllocationCount();

}  // namespace zolvar::test
