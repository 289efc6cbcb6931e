-- The scene modules that the scene table names, and the story check of a map message. The sample has no stories.
StoryHelper = {}

function StoryHelper.CheckStory(templateId, mapId)
    return false
end

TownScene = {}

function TownScene.OnLoaded(scene)
    Town.EnterScene(scene, "town")
end

function TownScene.OnLeaveScene(scene)
    Town.entered = false
end

FieldScene = {}

function FieldScene.OnLoaded(scene)
    Town.EnterScene(scene, "field")
end

function FieldScene.OnLeaveScene(scene)
    Town.entered = false
end

return {}
