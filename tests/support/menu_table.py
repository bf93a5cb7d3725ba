"""The register's menu in screen order, read from menu.tsv beside this file:
the one table of the items' names and prices that every test reads.

Each row is a MenuRow; dollars() writes an amount of cents as the money text
shows it with US-English settings ("$2,205.75").
"""
import os
from collections import namedtuple

MenuRow = namedtuple("MenuRow", "name cents plus minus count_label cost_label")


def _read(path):
    rows = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, price, plus, minus, count, cost = line.split("\t")
            whole, cents = price.split(".")
            rows.append(MenuRow(name, int(whole) * 100 + int(cents), plus, minus, count, cost))
    return rows


MENU = _read(os.path.join(os.path.dirname(os.path.abspath(__file__)), "menu.tsv"))


def dollars(cents):
    return "${:,}.{:02d}".format(cents // 100, cents % 100)
