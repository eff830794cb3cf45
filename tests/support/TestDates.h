#pragma once
#include <QDate>

// Voucher dates many transaction tests share (the company's year is 2007-08).
inline const QDate kMay15(2007, 5, 15);
inline const QDate kDate(2007, 7, 10);
