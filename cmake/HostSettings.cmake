# Where the game finds the classes of a Java host.
set(KELVARA_HOST_ACTIVITY "kelvara/host/MainActivity" CACHE STRING "The host's main activity")
set(KELVARA_HOST_AD_ACTIVITY "kelvara/host/AdActivity" CACHE STRING "The base activity of its advertising layer")
set(KELVARA_HOST_BRIDGE_CLASS "kelvara/host/Bridge" CACHE STRING "The class that declares the native methods")
set(KELVARA_HOST_MEDIA_MANAGER "kelvara/host/MediaManager" CACHE STRING "The host's media class")
set(KELVARA_HOST_GL_SURFACE_VIEW "kelvara/host/SurfaceView" CACHE STRING "The host's surface view")
set(KELVARA_HOST_ANALYTICS_CLASS "kelvara/host/Analytics" CACHE STRING "The host's analytics class")

set(KELVARA_TRACKING_ID "XX-000000000-0" CACHE STRING "The analytics tracking id")
string(REPEAT "[0-9]" 9 nine_digits)
if(NOT KELVARA_TRACKING_ID MATCHES "^[A-Z][A-Z]-${nine_digits}-[0-9]$")
    message(FATAL_ERROR "KELVARA_TRACKING_ID must look like XX-000000000-0, not \"${KELVARA_TRACKING_ID}\"")
endif()
