// Writes and reads save files with the .NET BinaryFormatter, so that the game's own writer and
// reader can be checked against a real serialiser.
//
//   SaveFileInterop.exe write FILE fresh
//   SaveFileInterop.exe write FILE PLAYTIME RUNS LONGEST POINTS SLAIN LEVEL EXP BEATEN SKILLS UNLOCKS [CAPACITY]
//       SKILLS and UNLOCKS are ids separated by commas, or "-" for an empty list; CAPACITY gives
//       both lists that capacity before the ids are added.
//   SaveFileInterop.exe read FILE
//       prints every field as NAME=VALUE, one per line, in declaration order.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class SaveFile {
    public float Playtime;
    public int NumberOfRuns;
    public float LongestTime;
    public int SkillPoints;
    public int TotalEnemiesSlain;
    public int HighestLevel;
    public int TotalExpCollected;
    public bool BeatenGame;
    public List<int> SkillUpgradeIDs;
    public List<int> UnlockIDs;

    public SaveFile() {
        SkillPoints = 250;
        SkillUpgradeIDs = new List<int>();
        UnlockIDs = new List<int>();
    }
}

// The game's files name the game's own library; this program's class stands in for it. Every
// other type (the lists) is bound as usual.
sealed class SaveFileFromAnyLibrary : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        return typeName == "SaveFile" ? typeof(SaveFile) : null;
    }
}

static class Program {
    static readonly CultureInfo Invariant = CultureInfo.InvariantCulture;

    static List<int> Ids(string text, int capacity) {
        var list = capacity > 0 ? new List<int>(capacity) : new List<int>();
        if (text == "-") return list;
        foreach (string id in text.Split(',')) list.Add(int.Parse(id, Invariant));
        return list;
    }

    static string Join(List<int> list) {
        if (list == null) return "null";
        var parts = new string[list.Count];
        for (int i = 0; i < list.Count; ++i) parts[i] = list[i].ToString(Invariant);
        return string.Join(",", parts);
    }

    static int Write(string[] args) {
        var record = new SaveFile();
        if (args[2] != "fresh") {
            int capacity = args.Length > 12 ? int.Parse(args[12], Invariant) : 0;
            record.Playtime = float.Parse(args[2], Invariant);
            record.NumberOfRuns = int.Parse(args[3], Invariant);
            record.LongestTime = float.Parse(args[4], Invariant);
            record.SkillPoints = int.Parse(args[5], Invariant);
            record.TotalEnemiesSlain = int.Parse(args[6], Invariant);
            record.HighestLevel = int.Parse(args[7], Invariant);
            record.TotalExpCollected = int.Parse(args[8], Invariant);
            record.BeatenGame = args[9] == "true";
            record.SkillUpgradeIDs = Ids(args[10], capacity);
            record.UnlockIDs = Ids(args[11], capacity);
        }
        using (var file = File.Create(args[1])) new BinaryFormatter().Serialize(file, record);
        return 0;
    }

    static int Read(string[] args) {
        object root;
        using (var file = File.OpenRead(args[1])) {
            var formatter = new BinaryFormatter();
            formatter.Binder = new SaveFileFromAnyLibrary();
            root = formatter.Deserialize(file);
        }
        var record = root as SaveFile;
        if (record == null) {
            Console.Error.WriteLine("the root object is not a SaveFile");
            return 3;
        }
        Console.WriteLine("Playtime=" + record.Playtime.ToString("R", Invariant));
        Console.WriteLine("NumberOfRuns=" + record.NumberOfRuns.ToString(Invariant));
        Console.WriteLine("LongestTime=" + record.LongestTime.ToString("R", Invariant));
        Console.WriteLine("SkillPoints=" + record.SkillPoints.ToString(Invariant));
        Console.WriteLine("TotalEnemiesSlain=" + record.TotalEnemiesSlain.ToString(Invariant));
        Console.WriteLine("HighestLevel=" + record.HighestLevel.ToString(Invariant));
        Console.WriteLine("TotalExpCollected=" + record.TotalExpCollected.ToString(Invariant));
        Console.WriteLine("BeatenGame=" + (record.BeatenGame ? "true" : "false"));
        Console.WriteLine("SkillUpgradeIDs=" + Join(record.SkillUpgradeIDs));
        Console.WriteLine("UnlockIDs=" + Join(record.UnlockIDs));
        return 0;
    }

    static int Main(string[] args) {
        try {
            if (args.Length >= 3 && args[0] == "write") return Write(args);
            if (args.Length == 2 && args[0] == "read") return Read(args);
        } catch (Exception e) {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 2;
        }
        Console.Error.WriteLine("usage: write FILE fresh | write FILE fields... | read FILE");
        return 1;
    }
}
