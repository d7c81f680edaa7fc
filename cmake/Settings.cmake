# The settings of a build. With these placeholders the game starts without an alert and sends nothing by
# itself. They reach the code through a generated file, so that no key shows in a compiler's command line.
set(ZUMBAR_BUNDLE_ID "com.example.snarvyzumbar" CACHE STRING "The game's bundle identifier")
set(ZUMBAR_ANALYTICS_KEY "PLACEHOLDER000000000" CACHE STRING "Analytics key: 20 capitals and digits")

set(ZUMBAR_PRODUCT_KEY "placeholder000000000" CACHE STRING "Game-network product key: 20 letters and digits")
set(ZUMBAR_PRODUCT_SECRET "placeholder000000000000000000000000000000"
    CACHE STRING "Game-network product secret: 41 letters and digits")
set(ZUMBAR_APPLICATION_ID "000000" CACHE STRING "Game-network application id: six digits")
set(ZUMBAR_LEADERBOARD_ID "000000" CACHE STRING "Game-network leaderboard id")
set(ZUMBAR_DEVELOPER_PAGE "https://example.com/developers" CACHE STRING "The game network's developer page")

set(ZUMBAR_RATING_LINK "https://example.com/snarvy-zumbar/rate" CACHE STRING "The store's review page")
set(ZUMBAR_SOCIAL_PAGE "https://example.com/snarvy-zumbar" CACHE STRING "The game's social page")
set(ZUMBAR_STORE_PAGE_PREFIX "https://store.example.com/" CACHE STRING "How the iOS store's web addresses begin")
set(ZUMBAR_PROMOTION_SERVER "" CACHE STRING "Scheme and host of the promotion server; empty for none")
set(ZUMBAR_PROMOTION_KEY "000000000000" CACHE STRING "Promotion key: 12 lower-case hexadecimal digits")

set(ZUMBAR_PROBE_ADDRESS "https://example.com/" CACHE STRING "The page fetched to see if there is a connection")
set(ZUMBAR_LOGGER_SERVER "" CACHE STRING "Scheme and host of the development log server; empty for none")

configure_file(frame/settings.cpp.in settings.cpp @ONLY)
