#pragma once

// What a row of Master is (its MasterType), for the program's own conditions and look-ups.
namespace MasterKind {
constexpr int AccountGroup = 1;
constexpr int Account = 2;
constexpr int ItemGroup = 5;
constexpr int Item = 6;
constexpr int Unit = 8;
constexpr int BillSundry = 9;
constexpr int MaterialCenterGroup = 10;
constexpr int MaterialCenter = 11;
constexpr int SalesTaxForm = 12;
constexpr int SaleType = 13;
constexpr int PurchaseType = 14;
constexpr int UnitConversion = 16;
constexpr int VoucherSeries = 21;
// The four classifications of items (an item names them in CM7, CM8, CM9 and CM6).
constexpr int Brand = 101;
constexpr int ProductType = 102;
constexpr int ProductStyle = 103;
constexpr int Department = 104;
// The regions, cities and areas customers (109) name in CM4.
constexpr int Region = 105;
// Employees (107) under their groups (106); the categories customers name in CM1 (108).
constexpr int EmployeeGroup = 106;
constexpr int Employee = 107;
constexpr int CustomerCategory = 108;
constexpr int Customer = 109;
} // namespace MasterKind
