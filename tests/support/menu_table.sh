# The register's menu in screen order, read from menu.tsv beside this file:
# the one table of the items' names and prices that every test reads.
# Sourced; sets the arrays menu_names, menu_prices ("2.50"), menu_plus,
# menu_minus, menu_counts and menu_costs (the rows' controls), one entry a
# row.

menu_names=() menu_prices=() menu_plus=() menu_minus=() menu_counts=() menu_costs=()
while IFS=$'\t' read -r name price plus minus count cost; do
    [[ -z $name || $name == \#* ]] && continue
    menu_names+=("$name")
    menu_prices+=("$price")
    menu_plus+=("$plus")
    menu_minus+=("$minus")
    menu_counts+=("$count")
    menu_costs+=("$cost")
done <"$(dirname "${BASH_SOURCE[0]}")/menu.tsv"
