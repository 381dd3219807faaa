#!/usr/bin/env python3
"""Writes calendar_dates.txt: days of the proleptic Gregorian calendar with their day serial
(days since 30 December 1899), weekday (1 = Sunday ... 7 = Saturday) and the length of their
month, taken from Python's datetime and calendar modules, so the calendar's own date code can be
checked against a source that shares nothing with it.

Rows: year month day serial weekday days_in_month. Run once; the output is checked in.
"""
import calendar
import datetime

EPOCH = datetime.date(1899, 12, 30)


def row(y, m, d):
    day = datetime.date(y, m, d)
    serial = (day - EPOCH).days
    weekday = (day.weekday() + 1) % 7 + 1  # Monday 0 -> 2, Sunday 6 -> 1
    return f"{y} {m} {d} {serial} {weekday} {calendar.monthrange(y, m)[1]}"


def main():
    rows = set()
    for y in range(1600, 2401):
        for m in range(1, 13):
            rows.add((y, m, 1))
    for m in range(1, 13):  # every day of 1752
        for d in range(1, calendar.monthrange(1752, m)[1] + 1):
            rows.add((1752, m, d))
    for y, m, d in [(1, 1, 1), (9999, 12, 31), (1899, 12, 30), (1899, 12, 29), (1900, 2, 28),
                    (1900, 3, 1), (2000, 2, 29), (2000, 3, 1), (1, 12, 31), (9999, 1, 1)]:
        rows.add((y, m, d))
    with open("calendar_dates.txt", "w") as out:
        out.write("# year month day serial weekday(1=Sunday) days_in_month; made by "
                  "make_calendar_dates.py\n")
        for y, m, d in sorted(rows):
            out.write(row(y, m, d) + "\n")


if __name__ == "__main__":
    main()
