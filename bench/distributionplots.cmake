# The central-limit page at n = 200 and the plots page with 13 distributions, each into a
# 1920 x 1080 picture (goal under 16 ms each), and the Classic dice and root-n pages.
# The Classic window derives from Tabulon's, whose family its library leaves to the programs.
suite_bench(NAME distributionplots SOURCES ${SUITE_ROOT}/bench/distributionplots.cpp LIBS stats_modules_distributions classic_modules_distributions_ui stats_modules_distributions_ui)
