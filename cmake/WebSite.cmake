# The register in a web page (included by src/CMakeLists.txt in the browser
# build): the program cashreg.js with cashreg.wasm, and the site in
# ${CMAKE_BINARY_DIR}/site that a static file server serves: the page, the
# program, the web app manifest with the icons, and the service worker that
# keeps it working with no network.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(resource_dir ${PROJECT_SOURCE_DIR}/resources)
set(page_dir ${PROJECT_SOURCE_DIR}/platform/web/site)

add_executable(cashreg register_main_web.cpp $<TARGET_OBJECTS:cashreg_web_resources>)
target_link_libraries(cashreg PRIVATE mymenu platform_web)
set(page_start ${page_dir}/page_start.js)
# For browsers alone; no file system, nothing evaluated from text (the
# page's policy allows no eval), and the program ends when main returns.
target_link_options(cashreg PRIVATE
    "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s FILESYSTEM=0"
    "SHELL:-s DYNAMIC_EXECUTION=0"
    "SHELL:-s EXIT_RUNTIME=0"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:--pre-js ${page_start}")
set_target_properties(cashreg PROPERTIES SUFFIX ".js" LINK_DEPENDS ${page_start})

set(site_dir ${CMAKE_BINARY_DIR}/site)
set(site_sources ${page_dir}/index.html ${page_dir}/cashreg.webmanifest ${page_dir}/service-worker.js)
set(icons ${PROJECT_SOURCE_DIR}/data/icons)
add_custom_command(OUTPUT ${site_dir}/service-worker.js
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/make_web_site.py ${page_dir} ${site_dir}
            cashreg.js=$<TARGET_FILE:cashreg>
            cashreg.wasm=$<TARGET_FILE_DIR:cashreg>/cashreg.wasm
            mainicon.png=${resource_dir}/mainicon.png
            icon-256.png=${icons}/256x256/com.gristlewicks.cashreg.png
            icon.svg=${icons}/scalable/com.gristlewicks.cashreg.svg
    DEPENDS cashreg ${PROJECT_SOURCE_DIR}/scripts/make_web_site.py ${site_sources}
            ${resource_dir}/mainicon.png ${icons}/256x256/com.gristlewicks.cashreg.png
            ${icons}/scalable/com.gristlewicks.cashreg.svg
    COMMENT "Putting the web site together in ${site_dir}")
add_custom_target(web_site ALL DEPENDS ${site_dir}/service-worker.js)
set(CASHREG_WEB_SITE ${site_dir} CACHE INTERNAL "The web site's folder")
