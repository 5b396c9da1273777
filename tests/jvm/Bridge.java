package kelvara.host;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** A small Java host: it loads the game, notes the calls of its launch, and asks for a banner's room. */
public class Bridge {
    static final List<String> calls = new ArrayList<>();

    static native void appInit(String resources, String data);
    static native void launch();
    static native boolean frame();
    static native void ScaleMyView(String percentage);

    static void taskbarRemoveCallback() { calls.add("taskbarRemoveCallback"); }

    public static void main(String[] arguments) throws Exception {
        Path data = Files.createTempDirectory("kelvara");
        Path settings = data.resolve("settings.json");
        System.load(arguments[0]);

        appInit(arguments[1], data.toString());
        ScaleMyView("50");
        launch();
        for (int i = 0; i < 120; i++)
            frame();
        ScaleMyView(null);
        ScaleMyView("89");

        String stored = Files.readString(settings);
        Files.delete(settings);
        Files.delete(data);
        List<String> expected = List.of("taskbarRemoveCallback", "tracker " + arguments[2], "hideMore",
                                        "screen Kelvara : Main_screen_surgry", "showMore");
        if (!calls.equals(expected) || !stored.contains("\"Scale_Ratio\": 0.9"))
            throw new AssertionError(calls + "\n" + stored);
    }
}

/** It has no mainScreenTrue, and one of its methods throws: the game must get over both. */
class MainActivity {
    static void showMore() { Bridge.calls.add("showMore"); }

    static void hideMore() {
        Bridge.calls.add("hideMore");
        throw new IllegalStateException();
    }
}

class Analytics {
    static void setTrackerWithTrackingId(String id) { Bridge.calls.add("tracker " + id); }
    static void sendScreen(String name) { Bridge.calls.add("screen " + name); }
}
